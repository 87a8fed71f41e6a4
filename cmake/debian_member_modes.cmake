# Run by CPack once the Debian package is made. CPack gives the package's
# three members (debian-binary, control.tar.gz, data.tar.gz) the modes its
# umask gave their files, so that the same sources packed under umask 002
# and 022 differ. dpkg-deb writes them 0644 whatever the umask; so do we,
# in each member's header, in place: nothing else of the package changes.
set(write_modes [=[
my $package = $ARGV[0];
open(my $file, '+<:raw', $package) or die "$package: $!\n";
my ($magic, $header);
read($file, $magic, 8) == 8 && $magic eq "!<arch>\n" or die "$package is not an ar archive\n";
my $at = 8;
while (read($file, $header, 60) == 60) {
  substr($header, 58, 2) eq "`\n" or die "$package: the member header at byte $at is damaged\n";
  my $size = substr($header, 48, 10) + 0;
  seek($file, $at + 40, 0) or die "$package: $!\n";
  print $file sprintf('%-8s', '100644') or die "$package: $!\n";
  $at += 60 + $size + $size % 2;
  seek($file, $at, 0) or die "$package: $!\n";
}
$at == -s $file or die "$package ends inside a member\n";
close($file) or die "$package: $!\n";
]=])
foreach(package ${CPACK_PACKAGE_FILES})
  execute_process(COMMAND perl -e "${write_modes}" ${package} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not set the modes of ${package}'s members")
  endif()
endforeach()
